#pragma once

/// The names of headers and query keys on which the game and the backend agree. docs/backend.md says what each holds,
/// and what a backend must do with it, by the numbers of its rules.
namespace Ostrevan::HeaderExt {

/// The version of the model. It travels under this name in both directions; the device sends back the last one that it
/// took in (rule 3).
inline constexpr const char* E_TAG = "ETag";
/// A request has `BEARER_PREFIX` before the token; the answer to a sign-in has the bare token (rules 1 and 2).
inline constexpr const char* BEARER_TOKEN = "Authorization";
inline constexpr const char* BEARER_PREFIX = "Bearer ";
/// The backend's clock, as a JSON date with its quotes, in the answer to a sign-in (rules 1 and 12).
inline constexpr const char* DATE = "Date";
/// The JSON of the `AesParameters` with which event lines are encrypted from now on, in every answer (rule 4).
inline constexpr const char* GAME_EVENTS_AES = "GameEventsAes";
/// The name of the list of events that a request sends: the device's part, a dot, and the list's own number. The same
/// list sent again, with the lines that came since after it, comes under the same name (rule 10).
inline constexpr const char* GAME_EVENTS_LIST = "GameEventsList";
/// In a request that names its list: how many of the list's first lines the device had put in earlier requests under
/// that name, in decimal (rules 8 and 10).
inline constexpr const char* GAME_EVENTS_SENT_BEFORE = "GameEventsSentBefore";
/// In a request that names its list: the sending's number, a dot, and a random key of this request alone; the number
/// rises with each request of the device, whatever its list. In a refusal, with 409, the highest number that the
/// backend took from the device's part alone, from which the device goes on (rule 6).
inline constexpr const char* GAME_EVENTS_SENDING = "GameEventsSending";
/// In a request that names its sending: the device's sending before this one, as it named itself, whose request raised
/// the count in `GAME_EVENTS_SENT_BEFORE`, and what that request gave there. None where no request has raised the count
/// since the list began or a refusal put it back (rule 8).
inline constexpr const char* GAME_EVENTS_PREVIOUS_SENDING = "GameEventsPreviousSending";
inline constexpr const char* GAME_EVENTS_PREVIOUS_SENT_BEFORE = "GameEventsPreviousSentBefore";
/// In an answer to a request that names its list: a JSON object of the list and the sending that it answers, the
/// number of the body's lines that the backend dealt with, and the numbers, from 1, of those that it skipped as
/// unreadable (rule 5). One too long for a header is in the answer's body instead.
inline constexpr const char* GAME_EVENTS_APPLIED = "GameEventsApplied";

// The query of a sign-in.
inline constexpr const char* FIREBASE_TOKEN = "FirebaseToken";
inline constexpr const char* ANON_ID = "AnonId";

}  // namespace Ostrevan::HeaderExt
