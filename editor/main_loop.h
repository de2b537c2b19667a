#pragma once
// The editor: start-up, the key loop and shut-down.

int runEditor();  // the whole program; returns its exit status
void handleKey();  // reads and handles one key
