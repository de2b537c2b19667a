#include "operations/instrument_commands.h"

#include <string>

#include "screens/link_notices.h"
#include "voice/get_voice.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_session.h"

namespace {

enum { memorizeBoxWidth = 96 };
constexpr unsigned memorizeMs = 1000, notVerifiedMs = 1500;

}  // namespace

bool fetchVoice() {
  LinkResult result = getVoice();
  showLinkResult(result);
  return result == linkDone;
}

// The box stands its second while the voice is read back; a difference or
// no reply is shown in its place a moment longer.
std::string memorize() {
  LinkResult verified = sendVoice(voiceSession.workingVoice);
  showCentredBox("Memorizing", memorizeBoxWidth, noticeBoxHeight, memorizeMs, [&verified] {
    if (verified == linkDone) verified = readBackVoice(voiceSession.workingVoice);
  });
  if (verified == linkDone) return "";
  std::string problem = verified == linkOneWay ? sentNotVerifiedText() : std::string("Not verified: ") + linkProblem(verified);
  showNoticeBox(problem.c_str(), notVerifiedMs);
  return problem;
}
