/*
 * Holds the sample picture as Base64 text and turns such text back into bytes. Decode strips the
 * padding, maps each character to its six-bit value with Sextet and gathers bits until a byte is
 * full. It works on whatever text it is given; the caller passes it the result of Base64 to get
 * the picture.
 */
#include "sdk/demo/DemoSampleImage.h"

namespace sdk {

namespace {

// The adjacent literals join into one text, so a space or line break added to a row would make
// Decode refuse it.
constexpr std::string_view sampleImage =
    "iVBORw0KGgoAAAANSUhEUgAAACAAAAARCAIAAAAzPjmrAAAArnRFWHRDb21tZW50AENvaW4gTWVyZ2UgdGVzdCBwYW5lbCBzaGFy"
    "ZSBzYW1wbGUgcGljdHVyZS4gQ29pbiBNZXJnZSB0ZXN0IHBhbmVsIHNoYXJlIHNhbXBsZSBwaWN0dXJlLiBDb2luIE1lcmdlIHRl"
    "c3QgcGFuZWwgc2hhcmUgc2FtcGxlIHBpY3R1cmUuIENvaW4gTWVyZ2UgdGVzdCBwYW5lbCBzaGFyZSBzYW1wbGXAgUN5AAAEP0lE"
    "QVR42pVUXafeWBTOj5jrfZGLeOUiF5tEJGwSkbBJRMImETvsHxBCyAghJrwcDodSSimllMPhJSMzmabNTNoQ8j/mbkY7M53pdIZO"
    "zjltL8YMLc/FetZanmftTw7ADMAcwALAEsAKwBrABsAWwCOAZwCeA3gB4B0A7wJ4D8D7AD4A8CGAjwB8DOAlgFcAngDsAOwBHAAc"
    "AZwAnAFcAFwB3Dhezng55+WCl0terni55uWGl1tePvLyGS+f8/IFL9/5+qsv/gVefszLl7x8xcsnXu54ueflgZdHXp54eeblhZdX"
    "Xt44Qc0ENRfUQlBLQa0EtRbURlBbQT0K6pmgngvqxa3iT98cPuI2I6iXgnolqCdB7QS1F9RBUEdBnQR1FtRFUFdB3ThRz0Q9F/VC"
    "1EtRr0S9FvVG1FtRP4r62Ufpl8Phl+8Ov95gD3b60UbUT6LeiXov6oOoj6I+ifos6ouor6K+cRLKJJRLqJBQKaFKQrWEGgm1EjpK"
    "6OxW/dVw+O3J4Y/x8ObpNfZgp68+eEjoJKFOQr2EBgmNEpokNEtokdAqoY2DRgaNHBoFNEpoVNCoodFAo4XG8XbAXej1k8OfTw9/"
    "T4e3P365Yw92+vrG47YHGh00emgM0BihMUFjhsYCjRUaG6dYmWLlilUoVqlYlWLVitUoVqtY1wY/f3u9J29u1N/98N5gD3a6J/fS"
    "3rC3KVanWL1iDYo1KtakWLNiLYq1KtbGaU6mObnmFJpTak6lObXmNJrTas61wcub8d8+O7z7/vDu+QeD59d0T+6llzeL0JxOc3rN"
    "GTRn1JxJc2bNWTRn1ZyNQzhDOEe4QLhEuEK4RrhBuEX4vcHv4+GvZ9fjv3vxweDFNd2Te+nWAOEO4R7hAeER4QnhGeEF4RXhjTPd"
    "zHRz0y1MtzTdynRr021MtzXdz1iB6Xam25vuYLqj6U6mO5vuYrqr6W6c7We2n9t+Yful7Ve2X9t+Y/ut7X/GGdh+Z/u97Q+2P9r+"
    "ZPuz7S+2v9r+xuEww2GOwwKHJQ4rHNY4bHDY4vAzbhEOOxz2OBxwOOJwwuGMwwWHKw43ziOZR3KPFB4pPVJ5pPZI45HWI0ePfNI7"
    "8MjJI51Heo8MHhk9Mnlk9sjikdUjGxdEWRDlQVQEURlEVRDVQdQEURtExyD6pJccRKcg6oKoD6IhiMYgmoJoDqIliNYg2jiSZCTJ"
    "SVKQpCRJRZKaJA1JWpIcSXJGknOS/O9fRJJLklyR5ESSjiQ9SQaSjCSZSDKTZCHJSpKNi9MsTvM4LeK0jNMqTus4beK0jdNjnJ7F"
    "6XmcXsTpf/ymcfo4Ti/j9CpOT3HaxWkfp0OcjnE6xekcp0ucrnG6cZRllOWUFZSVlFWU1ZQ1lLWUHSk7o+ycsgvK7lB2l7J7lN2n"
    "7AFlDyl7RNljyi4pu6LsRFlHWU/ZQNlI2UTZTNlC2UrZ9g+k19NOPtcjjQAAAABJRU5ErkJggg==";

// Gives 0 to 63, or -1 for a character outside the alphabet, which includes '=' and white space.
int Sextet(char symbol) {
    if (symbol >= 'A' && symbol <= 'Z')
        return symbol - 'A';
    if (symbol >= 'a' && symbol <= 'z')
        return symbol - 'a' + 26;
    if (symbol >= '0' && symbol <= '9')
        return symbol - '0' + 52;
    if (symbol == '+')
        return 62;
    if (symbol == '/')
        return 63;
    return -1;
}

} // namespace

std::string_view DemoSampleImage::Base64() {
    return sampleImage;
}

std::optional<std::vector<std::uint8_t>> DemoSampleImage::Decode(std::string_view text) {
    // Padding is dropped only at the end; an '=' further in makes decoding fail.
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    std::vector<std::uint8_t> bytes;
    // Four characters carry three bytes, so 8 characters reserve 6.
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (char symbol : text) {
        const int value = Sextet(symbol);
        if (value < 0)
            return std::nullopt;
        // For "TWFu", T and W (19 and 22) make 1238 with count 12; 1238 >> 4 is 77, 'M', and four
        // bits stay for the next byte.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // The mask removes the bits of earlier bytes, which are still above.
            bytes.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFF));
        }
    }
    // Leftover bits short of a byte are dropped; empty text gives an empty vector, not nothing.
    return bytes;
}

} // namespace sdk
