/*
 * Forks a child and joins it to the parent by a pair of sockets. Each side closes the end that
 * belongs to the other, so that a read ends once the other side has gone.
 */
#include "process/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

void Channel::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Channel::readLine() const {
    std::string line;
    // Byte by byte, since anything read beyond the line break would be lost to the next call.
    for (char byte = 0; read(socket, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    return std::nullopt;
}

ChildProcess::ChildProcess(const std::function<int(Channel)>& body) {
    int ends[2];
    // Text left in the buffers would be copied into the child as well.
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        _exit(body(Channel(ends[1])));
    }
    close(ends[1]);
    channel = Channel(ends[0]);
}

ChildProcess::~ChildProcess() {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    close(channel.getSocket());
}
