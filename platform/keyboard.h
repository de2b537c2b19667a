#pragma once
// The PC console keyboard: a small ring buffer of key codes. A plain key is
// its character code; an extended key is a 0 followed by its scan code.

// Is a key code waiting? A loop that keeps asking sleeps in the host's event
// wait, so polling costs no CPU.
bool keyWaiting();
int readKeyCode();            // waits for and removes the next code, no echo
void unreadKeyCode(int code); // puts one code back in front of the buffer
// Keys typed while the instrument is busy: true when Esc was among them (a
// request to stop); the others wait in the keyboard buffer, in their order.
bool escapePressed();

// A request to end the session that comes from outside the keys (the
// window's close). Until the key loop takes it, the keyboard gives Esc, so
// a dialog in progress ends as its Esc would; a line entry that takes no Esc
// gives up too when it sees endRequested().
void requestEnd();
bool endRequested();
// True once for each request.
bool takeEndRequest();

// For the hosts: a code typed on the host keyboard.
void keyboardPut(unsigned char code);
void keyboardClear();
