import { createContext, useContext, type ReactNode } from 'react';
import type { ServiceKey, Services } from './registry';

const ServicesContext = createContext<Services | null>(null);

/** Hands the page's services to every component below it (tests hand in their own). */
export function ServicesProvider({ services, children }: { services: Services; children: ReactNode }) {
  return <ServicesContext value={services}>{children}</ServicesContext>;
}

/** The service under this key, from the nearest provider. */
export function useService<T>(key: ServiceKey<T>): T {
  const services = useContext(ServicesContext);
  if (!services) throw new Error(`The service "${key.name}" was asked for outside a ServicesProvider.`);
  return services.get(key);
}
