// The program's signal set-up: a send to a closed daemon socket fails
// instead of ending the program, and every finished child is reaped at once.
#pragma once

// Ignores SIGPIPE and installs reapChildren for SIGCHLD.
void installSignalHandlers();

// SIGCHLD handler: reaps every finished child without blocking.
void reapChildren(int signal);
