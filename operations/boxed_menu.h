#pragma once
// The text-mode boxed menu: a double-line frame with a title, a column of
// items and a help line. Up and Down move the highlight, Space takes the
// highlighted item, Esc leaves.

enum { menuItemSize = 20 };  // 19 characters and the terminator
typedef char MenuItem[menuItemSize];

void drawMenuItem(const MenuItem* items, int index);
void highlightMenuItem(const MenuItem* items, int index);
// Shows the menu and returns the chosen index, or -1 for Esc.
int runBoxedMenu(const char* title, int titleColumn, const MenuItem* items, int count, int start);
