#pragma once
// Short notices on screen: a box in graphics mode, the bottom line in text
// mode; each stays for a while and then what was there comes back.

// Draws a black box with a white outline, w x h pixels centred on the whole
// screen, with text at (x0 + 8, y0 + 8) in the text style in force; keeps it
// for ms milliseconds and puts the screen back. Nothing happens when the
// memory for the saved rectangle cannot be had. during, when given, runs
// while the box stands, within its ms.
void showCentredBox(const char* text, int width, int height, unsigned ms, void (*during)() = nullptr);
// A problem with the instrument link, for 1.5 seconds, in graphics or text mode.
void showLinkMessage(const char* text);
// Called after each message sent: when it found the host's MIDI port gone,
// says "MIDI port lost", once, until the port has been back.
void noteLostPort();
