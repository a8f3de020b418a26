#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

/// Lines of text in both directions over a socket.
class Channel {
public:
    explicit Channel(int socket) : socket(socket) {}

    int getSocket() const { return socket; }
    void writeLine(const std::string& line) const;
    /// Nothing once the other side has gone.
    std::optional<std::string> readLine() const;

private:
    int socket;
};

/// A forked copy of this process, which must have no threads unless the child runs another program at once. It never
/// outlives its parent.
class ChildProcess {
public:
    /// The child runs `body` and exits with its result.
    explicit ChildProcess(const std::function<int(Channel)>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills the child, as a phone kills an app.
    ~ChildProcess();

    const Channel& getChannel() const { return channel; }

private:
    pid_t id = 0;
    Channel channel{-1};
};
