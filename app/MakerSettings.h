// The maker's addresses: the e-mail address and web site shown in the About
// window and the help text, and the postcard page. Each is handed to the
// desktop in a buffer of 128 characters, so each must stay within 127.
#pragma once

#include <string_view>

namespace settings {

inline constexpr std::string_view MakerEmail = "tarvel@example.org";
inline constexpr std::string_view MakerWebSite = "https://www.example.org";
inline constexpr std::string_view PostcardPage = "https://www.example.org/card.htm";
inline constexpr std::string_view MailtoPrefix = "mailto:";

inline constexpr std::size_t MaxAddressLength = 127;
static_assert(MailtoPrefix.size() + MakerEmail.size() <= MaxAddressLength);
static_assert(MakerWebSite.size() <= MaxAddressLength);
static_assert(PostcardPage.size() <= MaxAddressLength);

} // namespace settings
