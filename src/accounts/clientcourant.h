#pragma once

// The client whose account the tabs work on: the number of the client the record showed
// last, 0 before any. Set by the record when it shows a client, read by the tabs.
class ClientCourant {
public:
    int numero() const { return m_numero; }
    void definir(int numero) { m_numero = numero; }

private:
    int m_numero = 0;
};
