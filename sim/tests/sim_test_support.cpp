#include "sim_test_support.h"

#include <cstdlib>
#include <ftw.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "unix_socket.h"

TempDir::TempDir()
{
    char pattern[] = "/tmp/sim-test-XXXXXX";
    // mkdtemp rewrites the XXXXXX in pattern in place; on failure dir_ stays empty.
    dir_ = mkdtemp(pattern) ? pattern : "";
}

TempDir::~TempDir()
{
    // FTW_DEPTH visits entries before their directory, so each directory is already empty when
    // removed. FTW_PHYS keeps symlinks from being followed, and a nonzero return from remove stops
    // the walk.
    nftw(dir_.c_str(), [](const char *path, const struct stat *, int, FTW *) { return remove(path); }, 8,
         FTW_DEPTH | FTW_PHYS);
}

RawClient::RawClient(const std::string &path)
{
    std::string error;
    fd_ = unix_connect(path, &error);
    if (fd_ >= 0) {
        // A 5-second receive timeout makes reads from a silent server fail instead of hanging.
        timeval timeout = {5, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    }
}

RawClient::~RawClient()
{
    if (fd_ >= 0)
        close(fd_);
}

bool RawClient::send(const IpcFrame &frame, const std::string &payload)
{
    uint8_t bytes[IPC_FRAME_SIZE];
    ipc_frame_encode(&frame, bytes);
    // The payload is sent only if the whole frame went out.
    return send_all(fd_, bytes, sizeof(bytes)) && send_all(fd_, payload.data(), payload.size());
}

bool RawClient::send(uint16_t code, uint16_t id, uint64_t value, uint32_t origin)
{
    IpcFrame frame;
    ipc_frame_init(&frame, code, id);
    frame.value = value;
    frame.origin = origin;
    return send(frame);
}

bool RawClient::read(IpcFrame *frame)
{
    uint8_t bytes[IPC_FRAME_SIZE];
    if (!recv_all(fd_, bytes, sizeof(bytes)))
        return false;
    ipc_frame_decode(bytes, frame);
    return true;
}

bool RawClient::read_payload(size_t length, std::string *payload)
{
    payload->assign(length, '\0');
    // A zero length returns true without reading.
    return length == 0 || recv_all(fd_, &(*payload)[0], length);
}

bool RawClient::answer(IpcFrame *frame, int *notifications)
{
    if (notifications)
        *notifications = 0;
    // Notification frames are counted and skipped, and the first other frame is the answer. The
    // call returns false once a read fails, on timeout or close.
    while (read(frame)) {
        if (frame->code != IPC_NOTIFY_CHANGED)
            return true;
        if (notifications)
            ++*notifications;
    }
    return false;
}

bool RawClient::idle()
{
    pollfd entry = {fd_, POLLIN, 0};
    // With a zero timeout, the result is true only when nothing is waiting to be read at this
    // moment.
    return poll(&entry, 1, 0) == 0;
}

bool RawClient::at_end()
{
    char byte;
    // recv returns 0 only on an orderly close. If a byte is waiting, it is consumed and the result
    // is false.
    return recv(fd_, &byte, 1, 0) == 0;
}

void StandInTest::SetUp()
{
    path = dir.path("s");
    setenv("VYR_SOCKPATH", path.c_str(), 1);
    sim = sim_start(path.c_str());
    ASSERT_NE(sim, nullptr);
}

void StandInTest::control(const std::string &line)
{
    std::string answer;
    EXPECT_EQ(sim_control(sim, line, &answer), 1) << line << ": " << answer;
}

std::string StandInTest::stored(const char *id)
{
    std::string answer;
    sim_control(sim, std::string("get ") + id, &answer);
    // Strips trailing newlines; an answer made only of newlines becomes empty, because npos + 1
    // wraps to 0.
    return answer.substr(0, answer.find_last_not_of('\n') + 1);
}

bool StandInTest::becomes(const char *id, const std::string &value)
{
    // Up to 2500 checks 2 ms apart, about 5 seconds.
    for (int i = 0; i < 2500 && stored(id) != value; i++)
        usleep(2000);
    return stored(id) == value;
}

void StandInTest::TearDown()
{
    client_close();
    if (sim)
        sim_stop(sim);
}
