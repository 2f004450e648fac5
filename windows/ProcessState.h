#pragma once

// Every module back to the values of a process that has just started, and every loaded form unloaded and gone,
// so that each test starts from a fresh process.
void ResetProcessState();
