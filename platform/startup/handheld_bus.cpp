#include "platform/startup/handheld_bus.h"

#include <sys/socket.h>

#include <cstdlib>

#include "handheld/wire.h"
#include "platform/system/system.h"

namespace platform {
namespace {

using handheld::Reply;
using handheld::Request;

class HandheldBus final : public Bus {
public:
    explicit HandheldBus(int socket) : socket_(socket) {}

    std::optional<DWORD> Read(DWORD address) override {
        const Reply reply = Ask({Request::Kind::Read, address, 0});
        return reply.done ? std::optional(reply.value) : std::nullopt;
    }

    bool Write(DWORD address, DWORD value) override {
        return Ask({Request::Kind::Write, address, value}).done;
    }

private:
    Reply Ask(Request request) const {
        Reply reply{};
        if (send(socket_, &request, sizeof request, MSG_NOSIGNAL) != sizeof request ||
            recv(socket_, &reply, sizeof reply, 0) != sizeof reply)
            Fatal("the handheld does not answer");
        return reply;
    }

    int socket_;
};

}  // namespace

std::unique_ptr<Bus> ConnectToHandheld() {
    const char* const socket = std::getenv(handheld::kSocketVariable);
    return socket ? std::make_unique<HandheldBus>(std::atoi(socket)) : nullptr;
}

}  // namespace platform
