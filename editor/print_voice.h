#pragma once
// The Print command: a listing of the working voice for the printer.

void printVoice();
