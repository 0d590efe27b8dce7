#pragma once
// The discard quotas: how many cards of a kind may leave play in a period
// before a side stops throwing that kind away. The quotas are the computer
// team's style parameters p1..p18, drawn at every fresh match; the counts are
// `kindCounts`, the kinds already played or discarded in the period. Both the
// computer's discard and the teammates' discard read them.

#include "core/match_state.h"

namespace rondor::discard_quotas {

// The style parameter 1..18 that is the quota of a card number's kind; 0 for a
// kind with no quota ("DOZ", "TLP", and every kind never thrown by quota).
int quotaParameter(int cardNumber);

// Whether the quota still lets a card of this number go: its kind's count is
// below its quota; "DOZ" only while its count is 0; "TLP" always. Any other
// kind never.
bool quotaAllows(int cardNumber, const OneBased<ByteCounter, 27>& kindCounts,
                 const OneBased<ByteCounter, 18>& quotas);

} // namespace rondor::discard_quotas
