#pragma once

#include "platform/VbArray.h"

#include <QString>

#include <cstdint>

// The System Map screen's text: a damaged dump of the base's place register, a random choice of places with
// their coordinates among runs of random characters, in lines of about 55 characters. Eight of the places are
// grid devices whose coordinates are the colour codes the Electrical Grid screen takes.
namespace comm {

// Writes the fourteen places of the register into elements 0 to 13 of `places`. `number` does not change what is
// written.
void FillPlaceList(vb::VbArray<QString>& places, int16_t number);

// Appends a run of up to `maximumCount` random characters (codes 5 to 255 of the single-byte code page, one
// character each) and one space. Inside the run, a length that lands on a multiple of `lineLength` gets a line
// break, and a space after it once the text is longer than 4. Failures are reported here.
void AddGarbage(QString& text, int16_t maximumCount, int16_t lineLength);

// A new text: reseeds the random numbers from the clock, then lists one to fourteen places, each moved to a new
// line when it would cross the next multiple of 55, between runs of noise.
QString BuildSystemMap();

}  // namespace comm
