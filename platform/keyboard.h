#pragma once
// The PC console keyboard: a small ring buffer of key codes. A plain key is
// its character code; an extended key is a 0 followed by its scan code.

// Is a key code waiting? A loop that keeps asking sleeps in the host's event
// wait, so polling costs no CPU.
bool keyWaiting();
int readKeyCode();            // waits for and removes the next code, no echo
void unreadKeyCode(int code); // puts one code back in front of the buffer

// For the hosts: a code typed on the host keyboard.
void keyboardPut(unsigned char code);
void keyboardClear();
