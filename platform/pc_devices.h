#pragma once
// The PC as a session finds it when a host starts: an empty keyboard buffer
// and mouse queue, no pointer walk, graphics closed and the text screen blank
// in light grey on black with the whole screen as its window. What belongs to
// the process stays: the host table, the display adapter chosen at start. The
// MIDI link (the MPU-401 emulation, its log and its name) starts afresh as
// it opens.
void resetPcDevices();
