#pragma once

// Whether the machine is connected to a network beyond itself: some
// network interface is up and running, is not the loopback, and has an
// address that is neither loopback nor link-local. Safe on any thread.
namespace NetworkState {

bool isOnline();

} // namespace NetworkState
