/*
 * Runs jackd as a child process under a name unique to this process, and waits until that server
 * answers. start() puts the name in JACK_DEFAULT_SERVER before it spawns, so jackd itself takes it
 * from the environment. pid is above zero from a successful spawn until stop() has reaped the
 * child, and both stop calls do nothing without it.
 */
#include "tests/jack/private_jack_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

PrivateJackServer::PrivateJackServer(const std::string& label, unsigned periodFrames)
    : name("tessaline-" + label + "-" + std::to_string(getpid())), period(periodFrames) {}

PrivateJackServer::~PrivateJackServer() {
  stop();
  // A server stopped under its clients leaves its entry in JACK's table of
  // servers, which holds eight; one of the same name started and stopped
  // with no clients takes the entry back.
  if (start()) stop();
  if (previous) setenv("JACK_DEFAULT_SERVER", previous->c_str(), 1);
  else unsetenv("JACK_DEFAULT_SERVER");
}

bool PrivateJackServer::start() {
  if (const char* server = std::getenv("JACK_DEFAULT_SERVER"); server && !previous) previous = server;
  setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
  std::string frames = std::to_string(period);
  const char* argv[] = {"jackd", "--no-realtime", "-d", "dummy", "-r", "48000", "-p", frames.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  int spawned = posix_spawnp(&pid, "jackd", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    pid = -1;
    return false;
  }
  // jack_wait gives up after 10 s and timeout ends it at 15. On failure pid stays set, so stop()
  // still ends the child.
  return std::system(("timeout 15 jack_wait -s '" + name + "' -w -t 10 > /dev/null 2>&1").c_str()) == 0;
}

void PrivateJackServer::stopLater() {
  if (pid <= 0) return;
  // pid is kept, so that a later stop() still reaps the child.
  kill(pid, SIGTERM);
}

void PrivateJackServer::stop() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = -1;
}
