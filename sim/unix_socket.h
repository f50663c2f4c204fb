// Small helpers for unix-domain stream sockets.
#pragma once

#include <cstddef>
#include <string>

// Listens on path; a stale socket there is replaced, one that answers and
// any other file are left alone and refused. The fd, or -1 with *error set.
int unix_listen(const std::string &path, std::string *error);
// The connected fd, or -1 with *error set.
int unix_connect(const std::string &path, std::string *error);
// 1 when all bytes went out (no SIGPIPE), 0 otherwise.
int send_all(int fd, const void *data, size_t length);
// 1 when exactly length bytes arrived, 0 on error or end of stream.
int recv_all(int fd, void *data, size_t length);
