#pragma once

// overloaded: one visitor from several lambdas, for std::visit.
//
// Example:
//   std::visit(moriv::overloaded{[](const A& a) { ... }, [](const B& b) { ... }}, v);
// Give every alternative its own lambda: a catch-all would let a new alternative compile
// without being handled.

namespace moriv {

template <class... Fs>
struct overloaded : Fs... {
    using Fs::operator()...;
};

template <class... Fs>
overloaded(Fs...) -> overloaded<Fs...>;

}  // namespace moriv
