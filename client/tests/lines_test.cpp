// What each call prints to stderr when its send or its receive fails, and
// the arguments that fail before anything is sent.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include "scripted_peer.h"

namespace {

// Everything written to file descriptor 2 while it lives.
class StderrCapture {
public:
    // Flushes first so stderr text buffered before the capture goes to the old target, not into
    // the file.
    StderrCapture()
    {
        fflush(stderr);
        char pattern[] = "/tmp/cabin-stderr-XXXXXX";
        file_ = mkstemp(pattern);
        // Unlinked at once: the open descriptor keeps the file readable and no name is left
        // behind.
        unlink(pattern);
        // Keeps the original descriptor 2 so restore can put it back.
        saved_ = dup(2);
        dup2(file_, 2);
    }
    ~StderrCapture() { restore(); }
    // Restores stderr first so buffered output reaches the file, then seeks to 0 because fd 2
    // shared this file's offset and left it at the end.
    std::string text()
    {
        restore();
        std::string all;
        char chunk[512];
        ssize_t got;
        lseek(file_, 0, SEEK_SET);
        while ((got = read(file_, chunk, sizeof(chunk))) > 0)
            all.append(chunk, (size_t)got);
        return all;
    }

private:
    // Runs at most once: saved_ is -1 afterwards, so text() and the destructor can both call it.
    void restore()
    {
        if (saved_ < 0)
            return;
        fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    int file_ = -1;
    int saved_ = -1;
};

struct CallCase {
    const char *name;
    std::function<int()> call;
    const char *send_line;     // after a failed send; null: nothing of its own
    const char *receive_line;  // after a failed receive
};

// Outputs live at namespace scope so the captureless lambdas in CALLS can reach them.
uint8_t flag;
uint32_t number;
uint64_t wide, capacity;
float real;
char text[IPC_TEXT_SIZE];

// Expected lines print the id as four lowercase hex digits, e.g. 364 → 016c and 225 → 00e1; cases
// with null lines print only the shared connection lines.
const CallCase CALLS[] = {
    {"trigger action", [] { return client_trigger_action(364, 1); }, "Failed to trigger state action id 016c\n",
     "Failed to receive response of state action id 016c\n"},
    {"get bool", [] { return client_get_bool(153, &flag); }, "Failed to request bool value of stateval id 0099\n",
     "Failed to get bool value response of stateval id 0099\n"},
    {"set bool", [] { return client_set_bool(385, 1, 3); }, "Failed to request set bool value of stateval id 0181\n",
     "Failed get response of set bool value request for stateval id 0181\n"},
    {"get int", [] { return client_get_int(225, &number); }, "Failed to request int value of stateval id 00e1\n",
     "Failed to get int value response of stateval id 00e1\n"},
    {"set int", [] { return client_set_int(225, 1, 1); }, "Failed to request set int value of stateval id 00e1\n",
     "Failed get response of set int value request for stateval id 00e1\n"},
    {"get long", [] { return client_get_long(160, &wide); }, "Failed to request long value of stateval id 00a0\n",
     "Failed to get long value response of stateval id 00a0\n"},
    {"set long", [] { return client_set_long(382, 5, 3); }, "Failed to request set long value of stateval id 017e\n",
     "Failed get response of set long value request for stateval id 017e\n"},
    {"get float", [] { return client_get_float(104, &real); }, "Failed to request float value of stateval id 0068\n",
     "Failed to get float value response of stateval id 0068\n"},
    {"set float", [] { return client_set_float(104, 2.5f, 1); },
     "Failed to request set float value of stateval id 0068\n",
     "Failed get response of set float value request for stateval id 0068\n"},
    {"get string",
     [] {
         // capacity is shared with the get buffer case, which sets it to 0, so each run sets its
         // own.
         capacity = sizeof(text);
         return client_get_string(156, text, &capacity);
     },
     "Failed to request string value of stateval id 009c\n", "Failed to get string value response of stateval id 009c\n"},
    {"set string", [] { return client_set_string(156, "x", 1); },
     "Failed to request set string value of stateval id 009c\n",
     "Failed get response of set string value request for stateval id 009c\n"},
    {"revert", [] { return client_revert(); }, "Failed to send revert request\n", "Failed get revert request response\n"},
    {"disable change tracking",
     [] {
         // client_disable_change_tracking has no result, so the lambda returns the 0 every case
         // expects.
         client_disable_change_tracking();
         return 0;
     },
     "Failed to send disable change tracking command\n",
     "Failed to receive response for disable change tracking command\n"},
    {"commit", [] { return client_commit(); }, nullptr, nullptr},
    {"authenticate", [] { return client_authenticate("1234"); }, nullptr, nullptr},
    {"logout", [] { return client_logout(); }, nullptr, nullptr},
    {"keepalive", [] { return client_keepalive(388, 3000, 1); }, nullptr, nullptr},
    {"get buffer",
     [] {
         capacity = 0;
         return client_get_buffer(398, nullptr, &capacity);
     },
     nullptr, nullptr},
    {"set buffer", [] { return client_set_buffer(398, "ab", 2, 2); }, nullptr, nullptr},
};

std::string system_text(int error)
{
    return strerror(error);
}

// With no daemon the connect fails, the send on the unconnected socket fails
// and closing it fails to send the logout, which prints no newline.
TEST(Lines, AfterAFailedSend)
{
    // The directory exists but holds no socket, so each connect fails with ENOENT.
    std::string dir;
    std::string path = temporary_socket_path(&dir);
    setenv("VYR_SOCKPATH", path.c_str(), 1);
    // Each call connects anew and closes again, so every capture holds the whole cycle; its last
    // line has no newline, so the call's own line continues it, and with a null line the text ends
    // without one.
    std::string cycle = "Connecting to local daemon failed: " + system_text(ENOENT) +
                        "\nsending ipc message to daemon failed: " + system_text(ENOTCONN) +
                        "\nfailed to send logout command while closing: " + system_text(ENOTCONN);
    for (const CallCase &c : CALLS) {
        SCOPED_TRACE(c.name);
        StderrCapture capture;
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(capture.text(), cycle + (c.send_line ? c.send_line : ""));
    }
    // Only the directory was created; there is no socket file to unlink.
    rmdir(dir.c_str());
}

// A daemon that hangs up instead of answering.
TEST(Lines, AfterAFailedReceive)
{
    ScriptedPeer peer;
    // The script returns no bytes and the peer closes after that empty reply, so the receive fails
    // with ECONNRESET and the logout on close with EPIPE; the connect itself succeeds and prints
    // nothing.
    peer.listen([](const IpcFrame &) { return Bytes(); });
    peer.hang_up_after_reply(true);
    std::string cycle = "receiving ipc message from daemon failed: " + system_text(ECONNRESET) +
                        "\nfailed to send logout command while closing: " + system_text(EPIPE);
    for (const CallCase &c : CALLS) {
        SCOPED_TRACE(c.name);
        StderrCapture capture;
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(capture.text(), cycle + (c.receive_line ? c.receive_line : ""));
    }
    client_close();
}

// A frame without the magic: the call fails, the connection stays.
TEST(Lines, AfterAFrameWithoutTheMagic)
{
    ScriptedPeer peer;
    peer.listen([](const IpcFrame &request) {
        Bytes bad = answer_frame(ipc_ok_code(request.code));
        // Flipping every bit of byte 0 breaks the magic while the rest remains a well-formed
        // answer.
        bad[0] ^= 0xFF;
        return bad;
    });
    for (const CallCase &c : CALLS) {
        SCOPED_TRACE(c.name);
        StderrCapture capture;
        EXPECT_EQ(c.call(), 0);
        // No connection lines appear, only the verify line and the call's own receive line; cases
        // with a null receive line print the verify line alone.
        EXPECT_EQ(capture.text(), std::string("Failed to verify daemon response\n") +
                                      (c.receive_line ? c.receive_line : ""));
    }
    client_close();
}

struct BadArgumentCase {
    const char *name;
    std::function<int()> call;
};

// Arguments no call can use fail at once: nothing is sent, nothing printed.
TEST(Lines, BadArgumentsFailBeforeSending)
{
    ScriptedPeer peer;
    // The peer answers normally, so any request that did go out would be recorded.
    peer.listen([](const IpcFrame &request) { return answer_frame(ipc_ok_code(request.code)); });
    const BadArgumentCase cases[] = {
        {"set string without text", [] { return client_set_string(156, nullptr, 1); }},
        {"authenticate without code", [] { return client_authenticate(nullptr); }},
        {"get string without capacity", [] { return client_get_string(156, text, nullptr); }},
        {"get string without buffer", [] {
             // Capacity 10 with no buffer; the get buffer case in CALLS passes a null buffer only
             // with capacity 0.
             capacity = 10;
             return client_get_string(156, nullptr, &capacity);
         }},
        {"get buffer without capacity", [] { return client_get_buffer(398, nullptr, nullptr); }},
        {"get bool without value", [] { return client_get_bool(153, nullptr); }},
        {"get int without value", [] { return client_get_int(225, nullptr); }},
        {"get long without value", [] { return client_get_long(160, nullptr); }},
        {"get float without value", [] { return client_get_float(104, nullptr); }},
        {"read byte without value", [] { return client_read_byte(153, nullptr); }},
    };
    for (const BadArgumentCase &c : cases) {
        SCOPED_TRACE(c.name);
        StderrCapture capture;
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(capture.text(), "");
    }
    // Checked once after all cases: no request reached the peer.
    EXPECT_TRUE(peer.requests().empty());
    client_close();
}

}  // namespace
