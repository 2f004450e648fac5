#pragma once

// The game as the whole-process benchmarks run it: the bench build of the program (and only that build) reads
// TESSARINE_BENCH_RUN and, once the main menu has been painted, does what it names:
//   menu       ends the program once the X server's screen shows the main menu, with the line of
//              bench/process/OnScreen.h ("shown <when> <CPU time>", or "not shown");
//   moves=<n>  starts a new game and, once its first node stands, clicks n moves as a player does, each once the
//              one before has finished; prints "moved <m>", the moves that changed the node or the heading, and
//              ends the program;
//   sound      plays one sound effect, prints "ready" and stays idle at the menu until it is killed;
//   node       starts a new game, plays one sound effect at its first node, prints "ready" (or "failed" when the
//              node does not stand with its arrows) and stays idle there until it is killed.
// Without the variable the bench build plays as the game does.
namespace bench {

void StartGameDriver();

}  // namespace bench
