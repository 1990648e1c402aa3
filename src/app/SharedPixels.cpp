#include "app/SharedPixels.h"

#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace jamlog {

SharedPixels::SharedPixels(xcb_connection_t* c, size_t size) : connection(c) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (extension == nullptr || !extension->present || size == 0)
        return;
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0)
        return;
    void* mapped = shmat(id, nullptr, 0);
    // Marked for removal at once: the block goes when the last of the two unmaps it, however this process ends.
    // Linux still lets the server map it until then.
    shmctl(id, IPC_RMID, nullptr);
    if (mapped == reinterpret_cast<void*>(-1))
        return;
    seg = xcb_generate_id(connection);
    xcb_generic_error_t* error = xcb_request_check(connection, xcb_shm_attach_checked(connection, seg, id, 0));
    if (error != nullptr) {
        free(error);
        shmdt(mapped);
        return;
    }
    base = static_cast<uint8_t*>(mapped);
    bytes = size;
    completionEvent = static_cast<uint8_t>(extension->first_event + XCB_SHM_COMPLETION);
}

SharedPixels::~SharedPixels() {
    if (base == nullptr)
        return;
    if (!xcb_connection_has_error(connection)) {
        xcb_shm_detach(connection, seg);
        xcb_flush(connection);
    }
    shmdt(base);
}

} // namespace jamlog
