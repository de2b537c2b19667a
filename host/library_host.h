#pragma once
// What the host lends the library screen (operations/library_screen.h): the
// library file --library names (or the default one), opened as the screen
// opens, a page of its entries at a time, a favourite mark stored.
#include <string>

// From now on the library screen reads the library at path.
void installLibraryHost(const std::string& libraryPath);
