/*
 * Sends datagrams from a UdpSocket to a loopback server that is built with the replies it gives.
 * It checks the bytes in both directions, the cut of a reply that is too long, and the two
 * failures. A failure arrives as a SocketError whose text names the peer, so those tests match
 * parts of the message.
 */
#include "engine/net/UdpSocket.h"

#include "support/LoopbackServers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(UdpSocket, SendsADatagramAndReceivesTheReply) {
    loopback::UdpServer server({{7, 8, 9}});
    UdpSocket socket("127.0.0.1", server.Port());
    const std::array<std::uint8_t, 3> datagram{1, 2, 3};
    socket.Send(datagram);

    std::array<std::uint8_t, 8> buffer{};
    // Asserted, because the next check reads exactly this many bytes out of the eight-byte buffer.
    ASSERT_EQ(socket.Receive(buffer, 5.0f), 3u);
    EXPECT_THAT(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + 3), ElementsAre(7, 8, 9));
    EXPECT_THAT(server.Requests(), ElementsAre(ElementsAre(1, 2, 3)));
}

TEST(UdpSocket, CutsALongerReplyToTheBuffer) {
    loopback::UdpServer server({{1, 2, 3, 4, 5}});
    UdpSocket socket("localhost", server.Port());
    socket.Send(std::array<std::uint8_t, 1>{0});

    std::array<std::uint8_t, 2> buffer{};
    // Five bytes arrive for two places: the result is the count stored, 2, not the length that was
    // sent.
    EXPECT_EQ(socket.Receive(buffer, 5.0f), 2u);
    EXPECT_THAT(buffer, ElementsAre(1, 2));
}

TEST(UdpSocket, ReceiveRaisesASocketErrorWhenNoReplyComesInTime) {
    loopback::UdpServer server({loopback::noReply});
    UdpSocket socket("127.0.0.1", server.Port());
    socket.Send(std::array<std::uint8_t, 1>{0});

    std::array<std::uint8_t, 48> buffer{};
    try {
        socket.Receive(buffer, 0.1f);
        FAIL() << "a silent peer must time out";
    } catch (const SocketError& error) {
        EXPECT_THAT(error.what(), HasSubstr("no reply from 127.0.0.1:"));
        // The limit of 0.1 s is reported in milliseconds.
        EXPECT_THAT(error.what(), HasSubstr("within 100 ms"));
    }
}

TEST(UdpSocket, ANameThatDoesNotResolveRaisesASocketError) {
    try {
        // The name is resolved in the constructor, so the error comes before anything could be
        // sent.
        UdpSocket socket(loopback::unresolvable, 123);
        FAIL() << loopback::unresolvable << " must not resolve";
    } catch (const SocketError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr(std::string("couldn't resolve ") + loopback::unresolvable + ":123"));
    }
}

} // namespace
} // namespace engine
