#pragma once
// Where the voice to edit comes from: the instrument or a voice file.
#include "voice/voice_image.h"

enum { sourceEntryCount = 256, sourceEntrySize = 9, entriesPerPage = 64, browserPageCount = 4 };
typedef char SourceEntry[sourceEntrySize];  // 8 characters and the terminator

// Entry 0 stands for the instrument; entries 1..lastEntry are the voice
// files as shown (the name before its first ".", cut to 8 characters),
// sorted; the rest hold eight blanks. sourceFile keeps each file's real name.
extern SourceEntry sourceList[sourceEntryCount];
extern int lastEntry;

void drawBrowserEntry(const SourceEntry* list, int e);
void highlightBrowserEntry(const SourceEntry* list, int e);
// Shows the browser; on a choice stores the entry's file name (or the
// instrument entry's text) in fileName (fileNameSize bytes) and returns the
// entry, or -1 for Esc.
int browseVoiceSources(char* fileName);
int chooseVoiceSource(VoiceImage image);  // the chosen entry, or -1 for Esc
