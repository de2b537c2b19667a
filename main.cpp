/*
 * Runs the editor and returns its result as the exit status.
 */
#include "editor/main_loop.h"
int main() { return runEditor(); }
