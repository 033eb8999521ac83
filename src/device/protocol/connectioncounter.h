#pragma once
// A count that belongs to one connection: the connection in the high half, the count in the low half, so a
// reader never takes one connection's count for another's (it reads 0 for any but the newest). Any thread.
#include <atomic>
#include <cstdint>

namespace device {

class ConnectionCounter {
  public:
    // Counts one for `connection`, but not past `limit`; true when it counted. A count for a connection older
    // than the one counted now (its thread was held up across a new connection's start) belongs to no
    // connection that is still followed.
    bool Count(unsigned connection, unsigned limit = ~0u) {
        std::uint64_t now = value_.load();
        std::uint64_t next;
        do {
            if (std::int32_t(connection - Connection(now)) < 0) return false;
            const unsigned count = Connection(now) == connection ? unsigned(now) : 0;
            if (count >= limit) return false;
            next = Pack(connection, count + 1);
        } while (!value_.compare_exchange_weak(now, next));
        return true;
    }
    void Start(unsigned connection) { value_ = Pack(connection, 0); }
    unsigned In(unsigned connection) const {
        const std::uint64_t v = value_.load();
        return Connection(v) == connection ? unsigned(v) : 0;
    }

  private:
    static std::uint64_t Pack(unsigned connection, unsigned count) {
        return std::uint64_t(connection) << 32 | count;
    }
    static unsigned Connection(std::uint64_t v) { return unsigned(v >> 32); }
    std::atomic<std::uint64_t> value_{0};
};

}  // namespace device
