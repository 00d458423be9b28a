#pragma once

// How a transfer of Qels to another member ended, from the club's answer up
// to the account window's message.
namespace brisknot::club {

enum class TransferResult {
  kDone,
  kRefused,    // an unknown receiver, or a wrong password
  kNotEnough,  // the balance is short of the amount
  kEmpty,      // no amount to move; the club is not asked
  kNoConnect,
};

}  // namespace brisknot::club
