#pragma once

// A child's shipping to its class, running on a thread of its own from when it is made
// until it is deleted (which waits for the thread to end). Made by the class library
// (ClassShippingLibrary), so that the game loads Qt SQL only when a child has a class.
class ClassShipping {
public:
    ClassShipping() = default;
    virtual ~ClassShipping() = default;
    ClassShipping(const ClassShipping &) = delete;
    ClassShipping &operator=(const ClassShipping &) = delete;

    // The journal has a new commit: the shipper looks soon. Safe from any thread.
    virtual void poke() = 0;
};
