// The listening unix socket on which centrald sends one-byte commands.
#pragma once

// Creates, binds (owner-only) and listens on path. On failure the reason is
// logged and -1 returned; the caller ends the process.
int command_socket_open(const char *path);
// Removes path only when it is a socket: never another kind of file.
void socket_path_remove(const char *path);
