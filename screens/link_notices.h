#pragma once
// Short notices on screen: a box in graphics mode, the bottom line in text
// mode; each stays for a while and then what was there comes back. What
// comes of an exchange with the instrument is said here.
#include <functional>
#include <string>
#include <vector>

#include "voice/link_result.h"

// Every notice box: the text this far inside its outline, and its height.
enum { noticeBoxMargin = 8, noticeBoxHeight = 24 };

// Draws a black box with a white outline, w x h pixels centred on the whole
// screen, with text at (x0 + noticeBoxMargin, y0 + noticeBoxMargin) in the
// text style in force; keeps it for ms milliseconds and puts the screen back.
// Nothing happens when the memory for the saved rectangle cannot be had.
// during, when given, runs while the box stands, within its ms.
void showCentredBox(const char* text, int width, int height, unsigned ms, const std::function<void()>& during = nullptr);
// A box just wide enough for its text.
void showNoticeBox(const char* text, unsigned ms);
// A notice's text in lines of at most width characters, broken after a space
// where one is near enough; at most two lines, the rest cut.
std::vector<std::string> noticeLines(const std::string& text, std::size_t width);
// A problem with the instrument link, for 1.5 seconds, in graphics or text
// mode (on the two last lines of the text screen when one is too short).
void showLinkMessage(const char* text);
// The notice of a result (nothing for linkDone and linkStopped).
void showLinkResult(LinkResult result);
// From now on the link's results that come up in the middle of other work
// (a port lost, an echo) are shown as they come.
void showLinkResultsAsTheyCome();
