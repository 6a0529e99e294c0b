#pragma once

namespace playtest {

class Finger;
class Playtest;

/// Plays at random for `seconds`, mostly at what is on screen. It ends unpaused, with the finger up.
void RunMonkey(Playtest& playtest, Finger& finger, double seconds);

}  // namespace playtest
