#pragma once
// The JACK server as the host MIDI ports meet it: clients opened without a
// word on stderr and never starting a server, and the server's MIDI ports.
#include <jack/jack.h>

#include <string>
#include <vector>

// A client of the server JACK_DEFAULT_SERVER names (or the default one);
// nullptr when none answers. The first call also stops JACK's own messages
// on stderr, so that a missing or vanished server is reported once, by the
// program. The name is a wish: JACK makes it unique.
jack_client_t* openQuietJackClient(const char* name);

// The full names of the server's MIDI ports: outputs are the ports the
// program sends to (JACK's inputs), inputs those it hears. False when no
// server answers.
bool listJackMidiPorts(std::vector<std::string>* outputs, std::vector<std::string>* inputs);
