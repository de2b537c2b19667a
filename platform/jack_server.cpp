/*
 * Opens JACK clients that stay silent and never start a server, and uses a short-lived one to list
 * the MIDI ports.
 */
#include "platform/jack_server.h"

namespace {

void quiet(const char*) {}

std::vector<std::string> portsOf(jack_client_t* client, unsigned long flags) {
  std::vector<std::string> names;
  const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
  // JACK returns a null pointer when no port matches, otherwise a null-terminated array that the
  // caller frees.
  for (const char** port = ports; port && *port; ++port) names.push_back(*port);
  if (ports) jack_free(ports);
  return names;
}

}  // namespace

jack_client_t* openQuietJackClient(const char* name) {
  static bool silenced = false;
  if (!silenced) {
    // These callbacks belong to the whole process, not to a client, so setting them once is
    // enough.
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
    silenced = true;
  }
  return jack_client_open(name, JackNoStartServer, nullptr);
}

bool listJackMidiPorts(std::vector<std::string>* outputs, std::vector<std::string>* inputs) {
  jack_client_t* client = openQuietJackClient("tessaline");
  if (!client) return false;
  *outputs = portsOf(client, JackPortIsInput);
  *inputs = portsOf(client, JackPortIsOutput);
  jack_client_close(client);  // never activated: nothing runs in it
  return true;
}
