#include "platform/jack_server.h"

#include <jack/jack.h>

namespace {

void quiet(const char*) {}

jack_client_t* openClient(const char* name) {
  static bool silenced = false;
  if (!silenced) {
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
    silenced = true;
  }
  return jack_client_open(name, JackNoStartServer, nullptr);
}

}  // namespace

bool jackServerAnswers() {
  jack_client_t* client = openClient("tessaline");
  if (!client) return false;
  jack_client_close(client);
  return true;
}

JackServerWatch::JackServerWatch() {
  auto* watcher = openClient("tessaline watch");
  if (!watcher) {
    shutDown = true;
    return;
  }
  jack_on_shutdown(watcher, [](void* self) { static_cast<JackServerWatch*>(self)->shutDown = true; }, this);
  if (jack_activate(watcher) != 0) shutDown = true;
  client = watcher;
}

JackServerWatch::~JackServerWatch() {
  if (client) jack_client_close(static_cast<jack_client_t*>(client));
}

bool JackServerWatch::connected(const std::string& portName) const {
  if (!client || shutDown) return false;
  jack_port_t* port = jack_port_by_name(static_cast<jack_client_t*>(client), portName.c_str());
  return port && jack_port_connected(port) > 0;
}
