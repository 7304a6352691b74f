export function App() {
  return (
    <main style={{ display: 'grid', placeItems: 'center', height: '100%' }}>
      <h1 style={{ letterSpacing: '0.2em', textTransform: 'uppercase', fontFamily: 'sans-serif' }}>Orvana</h1>
    </main>
  );
}
