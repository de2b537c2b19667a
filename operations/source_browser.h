#pragma once
// Where the voice to edit comes from: the instrument or a voice file.
#include <string>
#include <vector>

#include "voice/voice_image.h"

enum { entriesPerPage = 64, entryWidth = 12 };  // a page of the grid; the letters one cell shows

// Entry 0 stands for the instrument; entries 1..lastEntry are every voice
// file of the current directory, sorted as shown, over as many pages as they
// need: operations.browser (operations/operations_session.h) holds each
// entry as shown (see shownFileName) and its file's name.

// A file name as the browser lists it, in code page 437: the name before
// its first ".", at most entryWidth letters; a letter the page lacks, a
// control character or a byte that is not UTF-8 shows as "?".
std::string shownFileName(const std::string& fileName);

// An entry of list in its cell of the grid (entry e of any page), padded to
// the cell's width; past the list's end the cell is blank.
void drawBrowserEntry(const std::vector<std::string>& list, int e);
void highlightBrowserEntry(const std::vector<std::string>& list, int e);
// Shows the browser; on a choice stores the entry's file name (or the
// instrument entry's text) in fileName (fileNameSize bytes) and returns the
// entry, or -1 for Esc.
int browseVoiceSources(char* fileName);
// The chosen entry, or -1 for Esc. When the instrument was chosen and did
// not give its voice, the message is shown and the browser comes back.
int chooseVoiceSource(VoiceImage image);
