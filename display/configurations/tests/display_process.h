// Runs display executables the way a cabin does, under a private X server,
// and looks at what they show.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// An Xvfb of its own, on the first free display number.
class XServer
{
public:
    XServer(int width, int height);
    ~XServer();
    bool running() const { return m_pid > 0; }
    const std::string &display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

struct TopLevelWindow {
    std::string title;
    int width;
    int height;
    int maximumWidth;  // -1 when the window sets none
    int maximumHeight;
};

// The mapped top-level windows of the display.
std::vector<TopLevelWindow> viewableWindows(const std::string &display);

// A child process with extra environment; stdout and stderr go to files.
class ChildProcess
{
public:
    ChildProcess(const std::string &program, const std::vector<std::string> &environment,
                 const std::string &outputDir);
    ~ChildProcess();
    pid_t pid() const { return m_pid; }
    // Waits up to timeoutMs for the end; true with the exit status (the
    // exit code, or 128 + signal) when it ended.
    bool wait(int timeoutMs, int *status);
    void terminate();
    std::string standardError() const;
    // The shared objects mapped into the running process.
    std::string maps() const;

private:
    pid_t m_pid = -1;
    bool m_ended = false;
    std::string m_stderrPath;
};

// A fresh private directory under the temporary directory.
std::string makeTempDir();

// A file's whole text ("" when it cannot be read).
std::string readFile(const std::string &path);
// What a shell command prints on its standard output.
std::string commandOutput(const std::string &command);
