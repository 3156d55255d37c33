#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "packages/Corvex.h"

namespace Corvex {

/// The bus on which components report facts to each other, and the registry of the scene's shared records.
///
///     Simulation::Schedule<EndMissionEvent>(0.1f).ID = id;
///     WhileEnabled(EndMissionEvent::OnExecute(), &MissionCreator::OnMissionEnded);
///
/// Messages are reused and keep their last payload, so a sender sets every field that a handler reads. Pending
/// messages and registered records outlive the scene.
class Simulation {
public:
    /// What the queue knows of a message.
    class AnyEvent {
    public:
        virtual ~AnyEvent() = default;
        /// The message's own effect, which comes before its handlers.
        virtual void Execute() {}

    private:
        friend class Simulation;
        /// Runs the effect and the handlers, and goes back to the pool.
        virtual void ExecuteEvent() = 0;
    };

    /// Base of the message type `T`.
    template <class T>
    class Event : public AnyEvent {
    public:
        static Notification<const T&>& OnExecute() { return Runtime::Get<Channel<T>>().handlers; }

    private:
        void ExecuteEvent() final {
            T& message = static_cast<T&>(*this);
            message.Execute();
            Channel<T>& channel = Runtime::Get<Channel<T>>();
            channel.handlers(message);
            channel.idle.push_back(&message);
        }
    };

    /// Queues a message that is due after `delay` game seconds, and returns it for its payload to be filled in.
    template <class T>
    static T& Schedule(float delay = 0) {
        T& message = New<T>();
        Enqueue(message, delay);
        return message;
    }

    /// Takes a message from its pool without scheduling it.
    template <class T>
    static T& New() {
        Channel<T>& channel = Runtime::Get<Channel<T>>();
        if (channel.idle.empty()) return channel.all.emplace_back();
        T& message = *channel.idle.back();
        channel.idle.pop_back();
        return message;
    }

    /// Runs every due message, earliest first, also those that come due meanwhile. Returns how many stay pending.
    static int Tick();
    /// Forgets the pending messages.
    static void Clear();

    /// The registered `T`; an empty one if none was registered. Do not keep it past the scene.
    template <class T>
    static T& GetModel() {
        std::shared_ptr<T>& instance = Runtime::Get<InstanceRegister<T>>().instance;
        if (!instance) instance = std::make_shared<T>();
        return *instance;
    }
    template <class T>
    static void SetModel(std::shared_ptr<T> model) {
        Runtime::Get<InstanceRegister<T>>().instance = std::move(model);
    }
    template <class T>
    static void DestroyModel() {
        SetModel<T>(nullptr);
    }

private:
    template <class T>
    struct Channel {
        Notification<const T&> handlers;
        std::deque<T> all;
        std::vector<T*> idle;
    };

    template <class T>
    struct InstanceRegister {
        std::shared_ptr<T> instance;
    };

    static void Enqueue(AnyEvent& message, float delay);
};

} // namespace Corvex
