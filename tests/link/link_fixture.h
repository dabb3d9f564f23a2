/*
 * Shared fixture: a FakeLine whose responder hands each request to the virtual radio member, with
 * a recording observer and a session on that line, and the shipped catalogue.
 */
#pragma once

#include "fake_line.h"
#include "link/radio_session.h"
#include "recording_observer.h"
#include "test_programming.h"
#include "tools/radio_sim/virtual_radio.h"

#include <gtest/gtest.h>

namespace norvel::testing {

inline constexpr char kDevice[] = "/dev/ttyFAKE0";

// A session on a fake line whose far end is a virtual radio, with the shipped catalogue.
class LinkFixture : public ::testing::Test {
  protected:
    void useRadio(sim::RadioFaults faults) { radio = sim::VirtualRadio(faults); }

    RadioImage encodedImage(const Programming& programming) const {
        const EncodeResult result = SetConvert(programming, catalogue);
        EXPECT_TRUE(result.image.has_value()) << "encode error " << int(result.error);
        return result.image.value_or(InitMatrixCode());
    }

    sim::VirtualRadio radio;
    // The lambda reaches radio through this on each request, so a radio set by useRadio answers
    // the very next request without rebuilding the line.
    FakeLine line{[this](const QByteArray& request) { return radio.receive(request); }};
    RecordingObserver observer{line};
    RadioSession session{line, observer};
    const Catalogue catalogue = shippedCatalogue();
};

} // namespace norvel::testing
