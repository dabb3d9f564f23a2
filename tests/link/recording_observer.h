/*
 * Observes a session in tests by storing each SessionObserver callback in a public field for
 * assertions. Every outcome callback goes through outcome(), which appends to outcomes and samples
 * whether the watched line was still open at that moment. Link failures, open failures and encode
 * errors are kept beside the outcome, while handshakes and progress are only counted or listed.
 */
#pragma once

#include "link/serial_line.h"
#include "link/session_observer.h"

#include <optional>
#include <utility>
#include <vector>

namespace norvel::testing {

// Writes down what a session reports, and whether the line was still open at the outcome.
struct RecordingObserver : SessionObserver {
    // Holds a reference to the line, so the line must outlive the observer.
    explicit RecordingObserver(const SerialLine& line) : line(line) {}

    // Link failures are listed without recording an outcome.
    void linkFailed(const LinkFailure& failure) override { failures.push_back(failure); }
    void portNotSet() override { outcome(SessionOutcome::PortNotSet); }
    void portOpenFailed(const PortOpenFailure& failure) override {
        openFailure = failure;
        outcome(SessionOutcome::PortOpenFailed);
    }
    void handshakeStarting() override { ++handshakes; }
    void progress(int framed, int total) override { progressCalls.emplace_back(framed, total); }
    void cannotEncode(EncodeError error) override {
        encodeError = error;
        outcome(SessionOutcome::CannotEncode);
    }
    void communicationFailed() override { outcome(SessionOutcome::CommunicationFailed); }
    void communicationSucceeded() override { outcome(SessionOutcome::Success); }

    void outcome(SessionOutcome reported) {
        outcomes.push_back(reported);
        // Overwritten on each call, so it reflects the most recent outcome only.
        lineOpenAtOutcome = line.isOpen();
    }

    const SerialLine& line;
    int handshakes = 0;
    std::vector<std::pair<int, int>> progressCalls;
    std::vector<SessionOutcome> outcomes;
    std::vector<LinkFailure> failures;
    std::optional<PortOpenFailure> openFailure;
    std::optional<EncodeError> encodeError;
    bool lineOpenAtOutcome = false;
};

} // namespace norvel::testing
