#pragma once

// The channels' names without their bodies: a header that only names a sender or a receiver
// (a parameter, a return type, a pointer) includes this one, so that Asio, which the bodies
// need for their awaitable receives, reaches only the files that send or receive.
// channel.h and broadcast.h hold the definitions and their thread contracts.
namespace moriv::runtime {

template <typename T>
class Sender;
template <typename T>
class Receiver;

template <typename T>
class BroadcastSender;
template <typename T>
class BroadcastReceiver;

}  // namespace moriv::runtime
