#pragma once
// A randomly drawn timbre, by weighted rules.

void randomVoice();
void randomizePartial(int partial);
