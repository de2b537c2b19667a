#pragma once
// Roland exclusive messages to our unit, built in midiOut and written through
// the MPU-401; a host port that has gone is noted for the next message shown.

// A request (RQ1) for size bytes from address.
void sendRolandRequest(int address, int size);
// A data set (DT1) to address; its dataLength data bytes already stand in
// midiOut after the header (from rolandHeaderLength on).
void sendRolandDataSet(int address, int dataLength);
