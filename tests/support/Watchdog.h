#pragma once
// Runs a call that might never return in a child process and tells whether it came back in
// time: a test that asks it fails instead of hanging. The child is killed when time runs out.

#include <chrono>
#include <functional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// True when the call returned (and its process ended normally) within the seconds given.
inline bool ReturnsWithin(double seconds, const std::function<void()>& call) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        call();
        _exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
