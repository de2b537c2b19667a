#pragma once
// The answer to a question shown as "... (Y/N)".

// Waits for Y (true), or N or Esc (false); any other key, a function key
// included, is not an answer and is passed over.
bool readYesOrNo();
