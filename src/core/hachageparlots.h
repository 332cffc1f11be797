#pragma once

#include <array>
#include <functional>
#include <future>
#include <string>
#include <vector>

// A span of a batch's bytes to hash.
struct Morceau {
    size_t debut = 0;
    size_t fin = 0;
};

// SHA-256 of each span of `octets`, in order, into `resumes`.
void hacherMorceaux(const std::string& octets, const std::vector<Morceau>& morceaux,
                    std::vector<std::array<unsigned char, 32>>& resumes);

// Reads and hashes at once: the caller copies items into the current batch and names
// the spans to hash; a full batch is hashed on a second thread while the caller fills
// the next one, then handed back, in order, to `traiter` on the caller's thread. The
// journal's check hashes two million texts, a third of its work. `Element` is what the
// caller keeps of each item.
template <typename Element> class HachageParLots {
public:
    struct Lot {
        std::string octets;
        std::vector<Element> elements;
        std::vector<Morceau> morceaux;
        std::vector<std::array<unsigned char, 32>> resumes; // one per span, once hashed
    };
    // False from `traiter` stops the work: the batches after it are dropped.
    using Traitement = std::function<bool(const Lot&)>;

    explicit HachageParLots(Traitement traiter) : m_traiter(std::move(traiter)) {}
    ~HachageParLots() {
        if (m_hachage.valid())
            m_hachage.wait();
    }
    HachageParLots(const HachageParLots&) = delete;
    HachageParLots& operator=(const HachageParLots&) = delete;

    Lot& courant() { return m_lots[m_courant]; }
    // A span of the current batch, from `debut` to its end; its index in the batch.
    size_t hacherDepuis(size_t debut) {
        courant().morceaux.push_back({debut, courant().octets.size()});
        return courant().morceaux.size() - 1;
    }
    // Closes an item; when the batch is full, passes it on. False once stopped.
    bool avancer() {
        if (courant().elements.size() < tailleLot)
            return m_poursuivre;
        return passer();
    }
    // Hands over everything still held. False once stopped.
    bool terminer() {
        passer();
        return passer();
    }

private:
    static constexpr size_t tailleLot = 4096;

    // Starts hashing the current batch and hands the one before it to `traiter`.
    bool passer() {
        if (m_hachage.valid())
            m_hachage.wait();
        Lot& plein = courant();
        Lot& precedent = m_lots[1 - m_courant];
        m_hachage = std::async(std::launch::async, [&plein] {
            hacherMorceaux(plein.octets, plein.morceaux, plein.resumes);
        });
        if (m_poursuivre && !precedent.elements.empty())
            m_poursuivre = m_traiter(precedent);
        precedent.octets.clear();
        precedent.elements.clear();
        precedent.morceaux.clear();
        m_courant = 1 - m_courant;
        return m_poursuivre;
    }

    Traitement m_traiter;
    std::array<Lot, 2> m_lots;
    size_t m_courant = 0;
    std::future<void> m_hachage;
    bool m_poursuivre = true;
};
