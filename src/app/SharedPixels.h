// A block of memory that this process and the X server both map (the MIT-SHM extension), so that an image request
// carries only where its pixels lie in the block instead of the pixels themselves: no copy into the socket on this
// side, none out of it on the server's. Absent when the server lacks the extension or cannot map the block (a
// server on another machine, or in another IPC namespace); the caller then sends the pixels over the socket.
#pragma once
#include <cstddef>
#include <cstdint>

struct xcb_connection_t;

namespace jamlog {

class SharedPixels {
public:
    // Maps `bytes` bytes and has the server map them too; ok() tells whether it worked.
    SharedPixels(xcb_connection_t* connection, size_t bytes);
    ~SharedPixels();
    SharedPixels(const SharedPixels&) = delete;
    SharedPixels& operator=(const SharedPixels&) = delete;

    bool ok() const { return base != nullptr; }
    uint8_t* data() const { return base; }
    size_t size() const { return bytes; }
    uint32_t segment() const { return seg; }

    // The server may still be reading the block: set when a put from it asks for a report, cleared by the report.
    bool busy = false;
    // True for the event type of the server's report that a put from the block is done.
    bool isCompletion(uint8_t eventType) const { return base != nullptr && eventType == completionEvent; }

private:
    xcb_connection_t* connection;
    uint8_t* base = nullptr;
    size_t bytes = 0;
    uint32_t seg = 0;
    uint8_t completionEvent = 0;
};

} // namespace jamlog
