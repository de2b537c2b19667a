#pragma once
// What a host MIDI port behind the interface can tell beyond its bytes: an
// MPU-401 never knows that the far end of its cable has gone, a host port
// does (a device unplugged, a JACK client or server gone).

// The port went away at the last message sent; each later message looks for
// it again, and it counts as back once a port of the same name is there.
bool midiPortLost();
