#pragma once
// Synchronous multicast events. A source owns an Event; listeners hold the
// Connection that Connect returns, and dropping it disconnects them, so a control
// stops listening to a collection the host has replaced.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantrel {

namespace detail {
class SlotRegistry {
 public:
  virtual ~SlotRegistry() = default;
  virtual void Disconnect(uint64_t id) = 0;
};
}  // namespace detail

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SlotRegistry> registry, uint64_t id) : registry_(std::move(registry)), id_(id) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept { *this = std::move(other); }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      registry_ = std::move(other.registry_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto registry = registry_.lock()) registry->Disconnect(id_);
    registry_.reset();
    id_ = 0;
  }
  // Keeps the handler connected for the life of the source.
  void Release() {
    registry_.reset();
    id_ = 0;
  }
  bool Connected() const { return !registry_.expired(); }

 private:
  std::weak_ptr<detail::SlotRegistry> registry_;
  uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : slots_(std::make_shared<Slots>()) {}
  // A raise still running keeps the handler list alive; emptying it here ends
  // that raise, since a source that is gone has nothing more to say.
  ~Event() { slots_->entries.clear(); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Connection Connect(Handler handler) {
    const uint64_t id = ++slots_->nextId;
    slots_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Connection(slots_, id);
  }

  // Calls every handler connected when the raise began; a handler disconnected
  // by an earlier one in the same raise is skipped. Each handler gets the
  // arguments as lvalues: moving them into the first would leave the later
  // handlers an emptied value. A handler may destroy this event's owner, so
  // after the first call the raise touches only what it holds itself.
  void Raise(Args... args) const {
    const std::shared_ptr<Slots> registry = slots_;
    const auto snapshot = registry->entries;
    for (const auto& entry : snapshot) {
      if (registry->IsConnected(entry.id)) (*entry.handler)(args...);
    }
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  size_t HandlerCount() const { return slots_->entries.size(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct Slots : detail::SlotRegistry {
    std::vector<Entry> entries;
    uint64_t nextId = 0;
    void Disconnect(uint64_t id) override {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    bool IsConnected(uint64_t id) const {
      for (const auto& e : entries)
        if (e.id == id) return true;
      return false;
    }
  };
  std::shared_ptr<Slots> slots_;
};

}  // namespace vantrel
